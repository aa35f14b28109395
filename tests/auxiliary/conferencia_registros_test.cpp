// Checks of the auxiliary registers written from what their routines answer and the rows they leave.
#include "BancoOut.h"
#include "auxiliary/uDmOut.h"
#include <QString>

namespace conferencia_registros {

class ConfereRegistros : public BancoOut {};

// An information request and its item each leave their audit row after posting: the request's number and
// subject, the item's customer and question.
TEST_F(ConfereRegistros, RequisicaoDeInformacaoAuditada)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCONTATO, FOBS2) values ('00020', 'F', 'FORNECEDOR', 'JOAO', "
            "'joao@fornecedor.com')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
    TdmOut& o = O();
    o.CarregaRequisicaoInformacao(0);
    o.quInfo.Append();
    o.quInfo.FieldByName("FOCODIGO").SetAsString("00020");
    o.quInfo.FieldByName("INASSUNTO").SetAsString("PRECOS");
    o.quInfo.Post();
    EXPECT_EQ(o.quInfo.FieldByName("INCODIGO").AsInteger(), 1);
    EXPECT_EQ(Coluna("select ACAO || '#' || OBSERVACAO from ARQLOG where TABELA = 'ACEC11IN'"),
              QStringList{QString::fromUtf8("Alterou Requisição de Informação Código:1#Assunto:PRECOS")});

    o.quInfoIt.Append();
    o.quInfoIt.FieldByName("CLCODIGO").SetAsString("00001");
    EXPECT_EQ(o.quInfoIt.FieldByName("CLIENTE").AsString(), "CLIENTE UM");
    o.quInfoIt.FieldByName("PRCODIGO").SetAsString("P1");
    EXPECT_EQ(o.quInfoIt.FieldByName("INITDESCRICAO").AsString(), "Parafuso");
    o.quInfoIt.FieldByName("INITDUVIDA").SetAsString("PRAZO");
    o.quInfoIt.Post();
    EXPECT_EQ(o.quInfoIt.FieldByName("INITSEQUENCIA").AsInteger(), 1);
    EXPECT_EQ(Coluna("select ACAO || '#' || OBSERVACAO from ARQLOG where TABELA = 'ACEC11INIT'"),
              QStringList{QString::fromUtf8("Alterou Itens da Requisição de Informação Cliente:00001#Dúvida:PRAZO")});
}

} // namespace conferencia_registros
