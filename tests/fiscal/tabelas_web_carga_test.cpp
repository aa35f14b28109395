// The national code lists loaded from the maker's panel: the records between the markers replace the kind's
// rows, the NCM kinds register or update classifications as answered, the CFOP kind fills the book's register;
// a reply without its end marker is no reply.
#include "DocumentoRegras.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace tabelas_web_carga {

// Stands in for the web panel: a test queues the exact text a load is to read, runs the load, then
// checks the tables, the notice and the return value. Ler hands the replies out in the order they
// were queued and notes each kind asked for, so a test can also prove that nothing was asked.
class RespostaFixa : public FonteTabelasWeb {
public:
    explicit RespostaFixa(QStringList* respostas) : respostas_(respostas) {}
    QString Ler(const QString& sTipo) override
    {
        pedidos << sTipo;
        // Each call uses up one reply; with the queue empty the loader gets a null string, which
        // has no end marker.
        return respostas_->isEmpty() ? QString() : respostas_->takeFirst();
    }
    QStringList pedidos;

private:
    // Borrowed from the fixture, so replies queued after the source is installed are still seen.
    QStringList* respostas_;
};

class CargaWebDoPainel : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        auto f = std::make_unique<RespostaFixa>(&respostas);
        // The address is kept before the move, since f no longer owns the source afterwards. The
        // pointer is only for looking at pedidos and must not be deleted here.
        fonte = f.get();
        Fiscal().InstalarFonteTabelasWeb(std::move(f));
    }
    int Linhas(const QString& tipo)
    {
        return Valor("select count(*) from AFVC09IG where IGID = '" + tipo + "'").toInt();
    }
    QStringList respostas;
    RespostaFixa* fonte = nullptr;
};

TEST_F(CargaWebDoPainel, RegistrosSubstituemOsDoTipo)
{
    // Records are parted by # and fields by semicolons. Counting from 0, field 0 goes to IGCODIGO,
    // 2 to IGTAGCODIGO, 5 to IGTAGDESCRICAO, 6 to IGGRUPOCST and 7 to IGCODIGOPAI; the page around
    // the markers is ignored.
    respostas << "<html>#QKBEGIN#1;x;0100100;a;b;PRIMEIRO;G1;0#2;x;0100200;a;b;SEGUNDO;G2;1#QKEND#</html>";
    EXPECT_TRUE(Fiscal().CargaWebAFVC09IG("CEST", "", true, false));
    EXPECT_EQ(fonte->pedidos, QStringList{"CEST"});
    EXPECT_EQ(Linhas("CEST"), 2);
    EXPECT_EQ(Valor("select IGTAGDESCRICAO || '|' || IGGRUPOCST || '|' || IGCODIGOPAI from AFVC09IG where IGCODIGO = 2")
                  .toString(),
              "SEGUNDO|G2|1");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucessso.");
    respostas << "#QKBEGIN#3;x;0100300;a;b;TERCEIRO;G3;0#QKEND#";
    EXPECT_TRUE(Fiscal().CargaWebAFVC09IG("CEST", "", false, false));
    EXPECT_EQ(Linhas("CEST"), 1);   // the second load replaces the first
    EXPECT_EQ(Valor("select IGTAGCODIGO from AFVC09IG where IGID = 'CEST'").toString(), "0100300");

    // the picker's list of the kind, by code
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quListaCest");
    // Sent with 0200 first, so a list left in reply order would open on 0200-B instead of 0100-A.
    respostas << "#QKBEGIN#5;x;0200;a;b;B;;0#4;x;0100;a;b;A;;0#QKEND#";
    Fiscal().CargaWebAFVC09IG("CEST", "", false, false);
    Fiscal().CarregaImpostosGerais(q, "CEST");
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("IGDESCCOD").AsString(), "0100-A");
}

TEST_F(CargaWebDoPainel, SemRegistrosNadaMuda)
{
    // Leaves one row in place, so the empty reply that follows has something it could wrongly
    // delete.
    respostas << "#QKBEGIN#1;x;0100100;a;b;PRIMEIRO;G1;0#QKEND#";
    Fiscal().CargaWebAFVC09IG("CEST", "", false, false);
    respostas << "#QKBEGIN##QKEND#";
    EXPECT_FALSE(Fiscal().CargaWebAFVC09IG("CEST", "", true, false));
    EXPECT_EQ(Linhas("CEST"), 1);
    // nothing loaded is not told as a success
    EXPECT_EQ(tela->LastMessage(), "Nenhum registro foi retornado pelo servidor.");
}

TEST_F(CargaWebDoPainel, CancelarNaoBusca)
{
    // A good reply is waiting, so a load that went ahead in spite of the answer would show in both
    // pedidos and the rows.
    respostas << "#QKBEGIN#1;x;12345678;a;b;NCM UM;;0#QKEND#";
    EXPECT_FALSE(Fiscal().CargaWebAFVC09IG("NCM", "Cancelar", true, false));
    EXPECT_TRUE(fonte->pedidos.isEmpty());
    EXPECT_EQ(Linhas("NCM"), 0);
}

// "Registrar" creates the classifications not yet registered and leaves the others' descriptions.
TEST_F(CargaWebDoPainel, NcmRegistraOuAtualizaConformeResposta)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, FLDESCNCM) values (1, '12345678', 'ANTIGA')");
    const QString resposta = "#QKBEGIN#1;x;12345678;a;b;NOVA UM;;0#2;x;87654321;a;b;NOVA DOIS;;0#QKEND#";
    respostas << resposta;
    EXPECT_TRUE(Fiscal().CargaWebAFVC09IG("NCM", "Registrar", false, false));
    EXPECT_EQ(Linhas("NCM"), 2);
    EXPECT_EQ(Valor("select FLDESCNCM from AFVC1201 where NUMERO_CF = '12345678'").toString(), "ANTIGA");
    // The new classification's DESCRICAO_CF is the code itself grouped 4-2-2: 87654321 becomes
    // 8765.43.21.
    EXPECT_EQ(Valor("select DESCRICAO_CF || '|' || FLDESCNCM from AFVC1201 where NUMERO_CF = '87654321'").toString(),
              "8765.43.21|NOVA DOIS");
    // The reverse of "Registrar": 12345678 is known and takes the new description, while 11112222
    // is unknown and is not created. The kind's own list still receives both records.
    respostas << "#QKBEGIN#1;x;12345678;a;b;NOVA UM;;0#3;x;11112222;a;b;NOVA TRES;;0#QKEND#";
    EXPECT_TRUE(Fiscal().CargaWebAFVC09IG("NCM", "Atualizar", false, false));
    EXPECT_EQ(Valor("select FLDESCNCM from AFVC1201 where NUMERO_CF = '12345678'").toString(), "NOVA UM");
    EXPECT_EQ(Valor("select count(*) from AFVC1201 where NUMERO_CF = '11112222'").toInt(), 0);
    EXPECT_EQ(Linhas("NCM"), 2);
}

TEST_F(CargaWebDoPainel, CfopEntraNoCadastroDoLivro)
{
    Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('01102', 'E', 'JA EXISTE')");
    // The code's first letter goes to ENTRADA_SAIDA and the rest to CODIGO_OPERACAO: S05102 is
    // stored as S and 05102. E01102 matches the row inserted above, which keeps its description.
    respostas << "#QKBEGIN#1;x;S05102;a;b;VENDA DE MERCADORIA;;0#2;x;E01102;a;b;COMPRA;;0#QKEND#";
    EXPECT_TRUE(Fiscal().CargaWebAFVC09IG("CFOP", "", false, false));
    EXPECT_EQ(Valor("select ENTRADA_SAIDA || '|' || DESCRICAO from ALFC2101 where CODIGO_OPERACAO = '05102'")
                  .toString(),
              "S|VENDA DE MERCADORIA");
    EXPECT_EQ(Valor("select DESCRICAO from ALFC2101 where CODIGO_OPERACAO = '01102'").toString(), "JA EXISTE");
    EXPECT_EQ(Linhas("CFOP"), 2);
}

} // namespace tabelas_web_carga
