// An order invoiced under a transfer operation: after the run the receiving branch holds the entry document of
// the last invoice; without the setting nothing is copied.
#include "BancoNotaFiscal.h"

namespace {

class TransferenciaGeracao : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        // the exit operation's entry counterpart, the customer's location in branch 02 and its supplier record
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (301, '5', 'ENTRADA TRANSFERENCIA')");
        Executa("update AFVC0901 set OFCODIGOALTERNATIVO = '301' where COD_OP = 2");
        Executa("insert into ACEC1401 (CODIGO, LEFILIAL, CLCODIGO) values ('L05', '02', '00001')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, CLCODIGO) values ('00019', 'F', 'FILIAL 02', '00001')");
    }
    int Entradas(const QString& serie)
    {
        return Conta("select count(*) from ACEM1401 where SERIE_DOC = '" + serie +
                     "' and COD_CLI = '00019' and OPERACAO_DOC = 301 and LOCAL_DOC = '02'");
    }
};

TEST_F(TransferenciaGeracao, EntradaDaUltimaNotaNaFilialQueRecebe)
{
    Empresa("NFTRANSFERENCIA = 'S'");
    ASSERT_TRUE(Gera("00042"));
    ASSERT_EQ(Entradas("1"), 1);
    // the entry carries the last invoice's number and its items
    EXPECT_EQ(Conta("select count(*) from ACEM1401 e join ACEM1401 s on s.DOCUMENTO = e.DOCUMENTO and "
                    "s.COD_CLI = '00001' and s.OPERACAO_DOC = 2 where e.SERIE_DOC = '1' and e.COD_CLI = '00019'"),
              1);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where SERIE = '1' and COD_CLI = '00019' and COD_OP = 301 and "
                    "MELOCAL = '02' and LECODIGO = 'L05'"),
              Conta("select count(*) from ACEM14IT i join ACEM1401 e on e.DOCUMENTO = i.DOCUMENTO and "
                    "e.SERIE_DOC = '1' and e.COD_CLI = '00019' where i.COD_CLI = '00001' and i.COD_OP = 2"))
        << Valor("select list(DOCUMENTO || '/' || SERIE || '/' || MELOCAL) from ACEM14IT").toString().toStdString();
    bool avisou = false;
    for (const auto& m : tela->History())
        avisou = avisou || m.text == "Documento de transferência gerado com sucesso.";
    EXPECT_TRUE(avisou);
    tela->Clear();
}

TEST_F(TransferenciaGeracao, SerieDaEntradaPeloParametro)
{
    Empresa("NFTRANSFERENCIA = 'T'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Entradas("A"), 1);
}

TEST_F(TransferenciaGeracao, SemOParametroNenhumaEntrada)
{
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where COD_CLI = '00019'"), 0);
}

} // namespace
