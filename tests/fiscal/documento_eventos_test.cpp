// The header's events as a clerk meets them: what a change of series, exit time, IPI base, freight or
// operation does to the header and its items, the guards before an edit, and the deletion of a document with
// what goes with it (passwords, the electronic package's veto, references, electronic records, cash).
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QDateTime>
#include <QString>

namespace eventos_documento {

class EventosCabecalho : public DocumentoRegras {
protected:
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        siblings::UnregisterAll();
        DocumentoRegras::TearDown();
    }
    QString Mensagens() const { return tela->MessageTexts().join(" | "); }
    // A cheap hash of the company's kind (the stored form of every password).
    static QString Hash(const QString& senha) { return os::HashPassword(senha, 1000); }
};

// ======================================================================== deletion
class ExclusaoComVinculos : public EventosCabecalho {
protected:
    void Eletronico(int seq, const QString& serie, const QString& autorizado, const QString& situacao,
                    int motivo = 0, int documento = 123)
    {
        Executa(QString("insert into ACEM14NE (NESEQUENCIA, MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, "
                        "NECODIGOMOTIVO, NEAUTORIZADO, NESITUACAO, NEDATA) values (%1, '%2', '%3', '01', '00001', '1', "
                        "%4, %5, %6, '2026-03-10')")
                    .arg(seq)
                    .arg(documento, 6, 10, QChar('0'))
                    .arg(serie)
                    .arg(motivo)
                    .arg(autorizado.isEmpty() ? "null" : "'" + autorizado + "'")
                    .arg(situacao.isEmpty() ? "null" : "'" + situacao + "'"));
    }
    int Cabecalhos(int documento = 123)
    {
        return Valor(QString("select count(*) from ACEM1401 where DOCUMENTO = %1").arg(documento)).toInt();
    }
};

// ---- generated electronic documents: counted, never changed
struct CasoGerada {
    const char* nome;
    const char* autorizado;
    const char* situacao;
    int motivo;
    bool nfe, nfse;
};
class NotaJaGerada : public ExclusaoComVinculos, public ::testing::WithParamInterface<CasoGerada> {};

TEST_P(NotaJaGerada, ContaPeloEstadoMotivoOuSituacao)
{
    const auto& c = GetParam();
    Eletronico(1, "E1", "", "");
    Eletronico(2, "E1", c.autorizado, c.situacao, c.motivo);
    EXPECT_EQ(Fiscal().NFENotaJaGerada("123", "00001", "1", "E1", "01", {"A", "C", "D"}), c.nfe);
    EXPECT_EQ(Fiscal().NFSENotaJaGerada("123", "00001", "1", "E1", "01", {"A", "C"}), c.nfse);
    EXPECT_EQ(Valor("select count(*) from ACEM14NE").toInt(), 2);
}
INSTANTIATE_TEST_SUITE_P(Casos, NotaJaGerada,
                         ::testing::Values(CasoGerada{"nada", "", "", 0, false, false},
                                           CasoGerada{"autorizada", "A", "", 0, true, true},
                                           CasoGerada{"so_motivo_539", "", "", 539, true, false},
                                           CasoGerada{"ultima_processando", "", "P", 0, true, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ExclusaoComVinculos, StatusSemArgumentosAtingeTodosComCodigo)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    for (int i : {1, 2})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, NSSTATUS) values (%1, 'N%1', "
                        "'P1', '00000%1', 'X')").arg(i));
    Fiscal().NFCancelamentoNSSatus("", "", "", "", "", {}, {}, {}, true, false);   // kind of no operation: other
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSSTATUS = 'D'").toInt(), 2);
}

} // namespace eventos_documento

namespace eventos_documento {

// ---- the header's coded columns as shown (the database keeps the code)
struct CasoCodigo {
    const char* coluna;
    const char* valor;   // stored; "" = null
    const char* texto;
};

} // namespace eventos_documento

namespace eventos_documento {

TEST_F(EventosCabecalho, DocumentoSemItensSoLimpaOPendente)
{
    Abre();
    bAtualizarEstoque = true;
    Fiscal().AtualizaEstoqueDocumentoCorrente();
    EXPECT_FALSE(bAtualizarEstoque);
}

// ---- volumes: a new one takes the header's keys and the next number
TEST_F(EventosCabecalho, VolumeNovoComChavesDoCabecalho)
{
    Abre();
    Fiscal().CarregarVolumesDocumento("000123", "01", "01", "1", "00001");
    db::Query& v = Fiscal().quVolumeMov;
    v.Append();
    EXPECT_EQ(v.FieldByName("VLCODIGO").AsInteger(), 1);   // the first of an empty table
    EXPECT_EQ(v.FieldByName("MEDOCUMENTO").AsString(), "000123");
    EXPECT_EQ(v.FieldByName("MELOCAL").AsString(), "01");
    EXPECT_EQ(v.FieldByName("MESERIE").AsString(), "01");
    EXPECT_EQ(v.FieldByName("OFCODIGO").AsString(), "1");
    EXPECT_EQ(v.FieldByName("CLCODIGO").AsString(), "00001");
    EXPECT_FALSE(v.FieldByName("VLPESOBRUTO").IsNull());
    EXPECT_DOUBLE_EQ(v.FieldByName("VLPESOBRUTO").AsFloat(), 0);
    v.FieldByName("VLESPECIE").SetAsString("CAIXA");
    v.Post();
    EXPECT_EQ(Valor("select VLESPECIE from ACEM14VL where MEDOCUMENTO = '000123'").toString(), "CAIXA");
    Executa("insert into ACEM14VL (VLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, OFCODIGO, CLCODIGO) values (7, '000999', "
            "'01', '01', '1', '00001')");
    v.Append();
    EXPECT_EQ(v.FieldByName("VLCODIGO").AsInteger(), 8);
    v.Cancel();
    Fiscal().CarregarVolumesDocumento("000123", "01", "01", "1", "00001");
    EXPECT_EQ(v.RecordCount(), 1);   // only this document's
}

} // namespace eventos_documento

namespace eventos_documento {

} // namespace eventos_documento
